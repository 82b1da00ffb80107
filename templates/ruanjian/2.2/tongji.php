<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>访问统计</title></head><body></body></html>
