<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="gbk"><title>访问统计</title></head><body></body></html>
